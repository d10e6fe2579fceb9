-- Customers with open orders
select c.name, count(o.id) as orders
from customers c
join orders o on o.customer_id = c.id
where o.status = 'open'
group by c.name;
